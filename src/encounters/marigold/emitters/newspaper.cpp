/*
 * Brakes a newspaper to a halt, lets an alarm release letters from the left edge, then accelerates
 * the paper back out. The paper's state decides whether its steps or its alarm are in charge,
 * while each letter flies on its own sine wave.
 */
#include "encounters/marigold/emitters/newspaper.h"

#include "art/marigold.h"
#include "audio/marigold.h"
#include "core/core.h"

void obj_m_letter::on_create() {
  mask = spr_m_letter;
  alpha = 0;
  y_origin = y;
  letter = static_cast<char>(random_int('A', 'Z'));
  move_timer_add = random_real(-0.2, 0.2);
  // A width of 0 gives a straight flight.
  move_width = 20 * random_int(-5, 5);
  set_hspeed(random_int(2, 10));
}

void obj_m_letter::on_step() {
  y = y_origin + std::sin(move_timer) * move_width;
  move_timer += move_timer_add;
  alpha = approach(alpha, 1, 0.1);
  if (x > screen_width) destroy();
}

void obj_m_letter::on_draw() { draw_text(en_font, {&letter, 1}, x, y, {.alpha = alpha}); }

void obj_m_newspaper::on_create() {
  sprite = spr_m_newspaper;
  angle = 270;
  set_hspeed(20);
}

void obj_m_newspaper::on_alarm(int) {
  // The first letter comes 15 frames after the stop and the rest 7 apart. The alarm after the
  // 39th, at 15 + 39 * 7 = 288 frames, sends the paper away.
  if (letters_left == 0) {
    state = leaving;
    return;
  }
  --letters_left;
  mm_play(snd_newspaper_rip);
  create<obj_m_letter>(0, random_int(0, screen_height));
  alarm[0] = 7;
}

void obj_m_newspaper::on_step() {
  if (state == tearing) return;
  if (hspeed() > (state == arriving ? 0 : -20)) {
    set_hspeed(hspeed() - 1);
  } else if (state == arriving) {
    state = tearing;
    alarm[0] = 15;
  } else {
    destroy();
  }
}
