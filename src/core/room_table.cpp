/*
 * Answers name and spawn queries from one constant table, searched row by row; a room without a
 * row gets the default name and (0, 0).
 */
#include "core/room_table.h"

#include "core/language.h"

namespace {

struct Place {
  Room room;
  Point spawn;
  Bilingual name = {"???", "???"};
};

constexpr Place room_table[] = {
    {Room::gate, {320, 400}, {"Entrance of\r\nthe Garden", "花园入口"}},
    {Room::unsodded_city_gate, {320, 400}, {"Unsodded-\r\nCity Gate", "Unsodded-\r\n荒土镇城门"}},
    {Room::unsodded_wall_nut_bowling,
     {100, 220},
     {"Unsodded-\r\nWall-Nut Bowling", "Unsodded-\r\n墙果保龄球场"}},
    {Room::fog_bridge, {60, 260}},
    {Room::roof, {60, 320}, {"The Roof", "屋顶"}},
    {Room::flower_pot_room, {320, 800}},
    {Room::walking_test, {195, 238}, {"Test Room", "测试房间"}},
};

Place place_of(Room room) {
  for (const Place& place : room_table) {
    if (place.room == room) return place;
  }
  return {room, {0, 0}};
}

}  // namespace

std::string place_name(Room room) { return tr(place_of(room).name); }

Point spawn_point(Room room) { return place_of(room).spawn; }
