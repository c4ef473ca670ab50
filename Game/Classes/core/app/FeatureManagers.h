// What listens for the server's messages from before the login: the managers of server-fed data, and the few screens
// that keep news of their own.
#pragma once

// Each listens for its messages from its creation on, and the server sends some unasked. Made once; a second call
// finds them made.
void createFeatureManagers();
