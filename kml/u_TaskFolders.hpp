// Task folders: the body of the KML document, one folder "Task" holding the
// folders "Waypoints" (a labelled point per turnpoint), "Track" (one line
// through all turnpoints) and "Zones" (per turnpoint its zone outline,
// coloured by its role, and a camera view).
#pragma once

namespace u_TaskFolders {

// Appends the folder "Task" for u_GenericTask::Tasks to u_KmlText::KmlFile;
// writes nothing at all while u_GenericTask::TaskValid is clear.
// REQUIRES: KmlFile is set; when TaskValid is set, Tasks holds at least two
// records. Throws whatever the sink throws.
void WriteTaskFolders();

}  // namespace u_TaskFolders
