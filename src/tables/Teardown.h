#pragma once

/// Deletes the tables that the scripts' teardown covers, the restricted words and the generic readers. Each is read
/// again on its next use. The shell's own tables and a few others live until the process ends.
void freeDataTables();
