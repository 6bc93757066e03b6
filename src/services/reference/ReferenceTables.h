#pragma once
// The reference tables, loaded once at start-up and read by every window.
// (Filled in by the reference tables' own code.)
struct ReferenceTables {};
