/*
 * Holds the shared task list and its validity flag; Reset empties both.
 */
#include "pipeline/u_GenericTask.hpp"

namespace u_GenericTask {

std::vector<TaskRecord> Tasks;
bool TaskValid = false;

void Reset() {
  Tasks.clear();
  TaskValid = false;
}

}  // namespace u_GenericTask
