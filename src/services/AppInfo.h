#pragma once
// The application's title and version, as the caption, message titles and the file
// association show them.
inline constexpr const char* kAppTitle = "ZEV";
inline constexpr int kAppMajor = 2;
inline constexpr int kAppMinor = 0;
inline constexpr int kAppRevision = 9;
