// The glDrawArrays and glDrawElements calls a program has made, and the vertices they drew, counted by stand-ins
// for both.
#pragma once

// The calls so far, in every thread; take the difference around a region.
long drawCalls();

// The vertices those calls drew so far.
long drawnVertices();

// The vertices of those drawn with blending off.
long drawnVerticesUnblended();
