// The shared library's code is the glossbutton library's, taken whole; this unit only gives it a source.
