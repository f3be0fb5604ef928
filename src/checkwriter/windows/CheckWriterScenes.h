// CheckWriterScenes: registers the check writer's page and windows with the storyboards.
#pragma once

// Storyboard "Views": "Id_View_TmpMiscList"; "Main": "Id_Windows" (the check
// editor), "CategoryEditorWindow", "AddCategoryWindow", "EditCategoryWindow";
// "Report": "Id_Windows_MISC". Called once at start.
void registerCheckWriterScenes();
