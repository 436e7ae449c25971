// PictureFile (in progress).
