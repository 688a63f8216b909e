"""Turns the text sources of effects and music into sound. docs/assets.md describes the formats."""
