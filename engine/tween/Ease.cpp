// Eases and tweens (in progress).
