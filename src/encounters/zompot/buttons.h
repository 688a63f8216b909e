// The final battle has no menu: its commands come loose, and the soul must catch them.
#pragma once

#include "runtime/kind.h"

/// Lights up while the soul touches it.
class LooseButton : public Kind<LooseButton> {
 protected:
  void label(Sprite english, Sprite chinese);
  /// In each frame of contact. By default a fresh press of confirm uses a button that is shown.
  virtual bool wanted() const;
  virtual void use() = 0;

 private:
  void on_collide() override;
};

/// A soul turn's call for help. It is enough to touch it with confirm held.
class obj_act_button_enemy : public Kind<obj_act_button_enemy, LooseButton> {
 protected:
  void on_create() override;
  /// Slows to a drift.
  void on_step() override;

 private:
  bool wanted() const override;
  void use() override;
  void on_alarm(int which) override;

  bool trigged = false;
};

// The call of each soul's turn.
void create_act_button_s1(double y);                                          // from the left
void create_act_button_s2(Point from);                                        // spun at the soul
void create_act_button_s3(double x, double y, double speed, double heading);  // hopping
void create_act_button_s4(double x, double y);                                // leaping
void create_act_button_s5(double x, double y, double speed, double heading);
void create_act_button_s6(Point from);  // lobbed at the soul

/// FIGHT and ITEM, which drift down through the last turn.
class DriftingButton : public Kind<DriftingButton, LooseButton> {
 protected:
  void drift(double spin);

 private:
  void on_step() override { angle += spin_; }

  double spin_ = 0;
};

void drop_fight_and_item();
