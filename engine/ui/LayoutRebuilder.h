#pragma once
// LayoutRebuilder: runs automatic layout over a tree of rectangles.
//
// A rebuild of a root computes, for the whole subtree: the horizontal layout input of every
// layout element (children before parents), then the horizontal layout of every controller
// (parents before children; self-sizing controllers of an object before its groups), then
// the same vertically. A subtree is entered only through objects that take part in layout
// (an element or a group for the input, a controller for the layout); nested layouts that
// hang below other objects are roots of their own.
//
// Lazy layout: MarkLayoutForRebuild queues the root of the layout that a rectangle belongs
// to (the top-most of its chain of parents with layout groups) with the interface system of
// its engine; the system rebuilds every queued root once, in the layout phase of the frame,
// however many times it was marked. ForceRebuildLayoutImmediate lays a rectangle's subtree
// out at once, for code that needs the sizes now.

namespace eng {

class RectTransform;

namespace LayoutRebuilder {

// Lays out rect's subtree now.
void ForceRebuildLayoutImmediate(RectTransform& rect);
// Queues the layout root of rect for the next layout phase. Nothing happens when rect takes
// part in no layout, or when its engine has no interface system.
void MarkLayoutForRebuild(RectTransform& rect);
// The rectangle whose rebuild covers rect: rect itself or its top-most chain of parents with
// layout groups; nullptr when no layout controls rect.
RectTransform* FindLayoutRoot(RectTransform& rect);

}  // namespace LayoutRebuilder

}  // namespace eng
