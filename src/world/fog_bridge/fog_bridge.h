/*
 * Offers the call that builds the bridge room and opens it.
 */
#pragma once

void build_fog_bridge();
