#pragma once

#include <QString>

// The hall's file holds social security numbers and password hashes, and so does everything
// made from it: its log files, its lock, its copies, its printed reports. All of it is for
// the program's user alone: files 0600, folders 0700.

// Makes the rest of the process create files and folders for its user alone (umask 077),
// including those the toolkit writes (PDF files). Called once at start.
void keepNewFilesOwnerOnly();

// Creates an empty file at path for its user alone; false when path exists or cannot be made.
bool createOwnerOnlyFile(const QString& path);

// A file or folder of this user that others may read or write is made owner-only, keeping
// the owner's own bits; one of another user, and one that is already private, is left alone.
// True when it is owner-only afterwards.
bool makeOwnerOnly(const QString& path);

// Makes folder (and its missing parents) as a folder for this user alone; one that was already
// there is left as it is (the owner chose it). False when it cannot be made.
bool makeOwnerOnlyFolder(const QString& folder);
