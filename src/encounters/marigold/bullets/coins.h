// Coins fly straight on for as long as the room lasts. However faint, they hurt.
#pragma once

// The alpha runs from 0 to 255.
void create_coin(double x, double y, double heading, double speed, double spin, int alpha);
void create_hot_coin(double x, double y, double heading, double speed, double spin, int alpha);
void create_cold_coin(double x, double y, double heading, double speed, double spin, int alpha);
