#pragma once

/// A jack-in-the-box that slides 132 pixels along `heading`, springs open, and bursts into a ring
/// of sparks that the spear can block.
void create_m_jackbox(double x, double y, double heading);
