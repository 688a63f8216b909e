#pragma once

/// Plantern's lesson in fighting, which the story ends too soon to reach.
void build_training_jalapeno_battle();
