// The client's own small files in the writable folder.
#pragma once

// Writes the account to "user.tmp"; nothing while the main player has no user id.
void SaveLocalFile();
