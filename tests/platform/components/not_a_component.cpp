// A shared library without the exports of a component library, for the loader's error path.
extern "C" int notAComponent() { return 42; }
