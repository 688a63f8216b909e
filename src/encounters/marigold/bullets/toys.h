// What Marigold has borrowed from the cyan, orange and blue souls.
#pragma once

/// Flies in and stops just short of (x, y), backs off, and then dashes through it.
void create_m_pole(double x, double y, double heading, double angle, double spin);

/// Fades in at (x, y), creeps forward, and then shoots off.
void create_m_football(double x, double y, double heading, double angle, double spin);

/// Bounces along the bottom of the screen.
void create_m_pogo(double x, double y, double speed, double heading);
