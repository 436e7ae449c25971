// Worker (in progress).
