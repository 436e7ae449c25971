// Platform services (in progress).
