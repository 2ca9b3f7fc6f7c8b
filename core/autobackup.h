#pragma once

class QWidget;
struct Services;

// The automatic backup taken at every clean exit and after every till count-down, when the
// backupsEnabled setting is on, keeping the newest backupsToKeep copies. It never stops what
// the desk is doing: a failure is shown in one warning box the first time in a run, and
// later failures of the same run only write nothing. Returns whether a good copy was written.
// On the shared server it writes nothing and says nothing: the server keeps its own backups.
bool takeAutomaticBackup(Services& services, QWidget* parent);
