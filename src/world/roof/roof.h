/*
 * Declares the one function that builds and opens the roof.
 */
#pragma once

void build_roof();
