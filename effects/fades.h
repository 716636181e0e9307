// Fades of the whole palette, in 64 steps. A fade lasts as long as its port accesses take.
#pragma once

// Saves the palette, then dims it to black.
void FadeOut();

// Raises the palette to what the last FadeOut saved. It never lowers a component.
void FadeIn();
