#pragma once

/// How hard an area was when its piece was placed: at the first try, after misses, or after a
/// hint (whatever the misses). The review colours a piece by it; the spaced schedule moves an
/// area by it.
enum class Difficulty { FirstTry, AfterMisses, AfterHint };
