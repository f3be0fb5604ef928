// CheckScenes: registers the check setup, layout designer, paycheck list and paycheck detail scenes.
#pragma once

void registerCheckScenes();
