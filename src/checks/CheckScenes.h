// CheckScenes: registers the check setup, paycheck list and paycheck detail scenes.
#pragma once

void registerCheckScenes();
