#pragma once

/// The Peashooter's last shot. When it has ground at the soul for five seconds it bursts, he
/// falls, and his script goes on.
void fire_giant_pea();
