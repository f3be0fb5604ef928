// W2Scenes: registers the W-2 and W-3 windows with the storyboard.
#pragma once

void registerW2Scenes();
