// Where the box stands while the overworld speaks: a band across the view, clear of the walker.
#pragma once

#include "core/box.h"

enum class DialogBand { ordinary, tall, bottom_only };

/// Where a text starts, from the band's top-left corner.
inline constexpr Point band_text{66, 17};
inline constexpr Point band_text_beside_portrait{182, 17};

/// Slides the box there, and answers with the corner at which it will land.
Point open_band(DialogBand band = DialogBand::ordinary);

/// Slides the box to edges measured from the view's corner.
void slide_box_in_view(BoxEdges edges);

void hide_box();

/// Hides the box and frees the walker.
void close_dialog();
