// The source crew_test_pch needs to exist: the target only carries the test
// programs' precompiled header.
