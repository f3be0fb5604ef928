// ReportScenes: the report windows' scenes in storyboard "Report".
#pragma once

void registerReportScenes();
