// LoadWorker (in progress).
