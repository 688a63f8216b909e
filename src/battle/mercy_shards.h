#pragma once

/// A boom and a shake, and the MERCY button is gone: its pieces fly apart and fall off the screen.
void shatter_mercy_button();
