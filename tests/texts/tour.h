// Ways to bring the game's texts before a proofreader, each in one language.
#pragma once

#include "texts/proofreader.h"

/// Plays every script of tests/play/ for as far as it goes. They are timed for one language, so
/// here they expect nothing and wait longer.
void replay_the_playthroughs(Proofreader& reader, bool english);

/// Enters every room, also with each kind of progress that outlives a death. There it hears out
/// every sign and trigger, and every line, flavour line and ACT of a battle.
void visit_every_room(Proofreader& reader, bool english);

/// Opens each page of the bag, and reads, uses and drops every item.
void empty_the_pockets(Proofreader& reader, bool english);

/// Plays the scripts of tests/texts/detours/, each in an empty folder. They lead to what the
/// others pass by.
void take_the_detours(Proofreader& reader, bool english);
