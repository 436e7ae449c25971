// DataLoader (in progress).
