// Nobody dies on Marigold's stage: the heart refuses, and the battle resumes at its last menu.
#pragma once

/// From now on a death leads back to this battle.
void refuse_deaths();

/// Remembers the present turn and the inventory.
void set_checkpoint();

/// Whether a menu has been reached in this run, so that the opening attack is not played again.
bool past_the_overture();
