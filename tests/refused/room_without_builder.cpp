// refused: 'build_orchard' was not declared
// The list of rooms also makes the order that builds them: a room cannot be listed without the
// function that builds it.
#include "core/rooms.h"

#undef TUSKMERE_ROOMS
#define TUSKMERE_ROOMS(ROOM) ROOM(language) ROOM(orchard)

#ifdef ACCEPTED
void build_orchard();
#endif

#include "app/room_order.cpp"
