// The two ways in which Raded takes his body.
#pragma once

/// A red slash across the whole screen.
void create_raded_kill();

/// The screen rumbles three times, Raded steps aside, and the Voduza lunges and starts the end.
void wake_the_voduza();
