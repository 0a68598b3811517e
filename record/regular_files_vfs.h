#pragma once

namespace ravo::record {

// The name of an SQLite file system that opens only regular files (or
// links to them): whatever else lies under the name of the database, its
// journal or its log (a FIFO, a device, a folder) is refused with
// SQLITE_CANTOPEN before anything opens it, so that the open can never
// block. Registered on first use; everything else is the system's own.
const char* regularFilesVfs();

}  // namespace ravo::record
