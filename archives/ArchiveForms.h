#pragma once
// Registers the archive forms (and the selection dialog) with the form
// registry; the program entry calls it with every library's own.
void registerArchiveForms();
