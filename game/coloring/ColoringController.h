#pragma once
// ColoringController: the controller of the colouring screen ("Coloring"). One per screen;
// the screen builder hands it to the other pieces of the screen (canvas layers, number
// labels, palette, camera controller), which hold handles to it.
//
// It takes the picture chosen on the library screen (the app context's choice), restores
// the player's progress on it, sets up the canvas layers, the number labels and the palette,
// turns taps into filled regions, answers a finished colour and a finished picture, and, on
// leaving, saves progress and artwork and switches to "Main". Work not yet saved is also
// saved when the program goes to the background or ends (the engine's application signals).
//
// Where each operation lives:
//   ColoringController.cpp          start-up, restore pass, SetAllDirty, taps, Back,
//                                   loadNextScene
//   RegionHit*.cpp                  GetRegionAt, IsPixelInRegion, the tap mapping
//   ColoringControllerCamera.cpp    canvas scale, screen areas, the drag detector,
//                                   ResetCameraZoom
//   ColoringControllerHints.cpp     FindColorWithCamera, AutoColoring
//   Palette*.cpp                    AddNumberButton, FindColor, MoveToTheNextNumber, ShowTools
//   ColoringControllerProgress.cpp  LoadData, SaveData, SaveUnsaved (over game/storage's files)
//   ColoringControllerCapture.cpp   RenderToTexture, CreateShareTexture
//   ColoringControllerExport.cpp    Save, Share (the share bar, through ExportManager)
//   ColoringControllerFeedback.cpp  FillRegion, OnColorFinished, OnPictureFinished
//
// Layout fields are handles to objects of the screen, set by the screen builder before the
// screen starts; the controller never creates them. Every layout handle may be empty in a
// test fixture: the controller skips what is not there.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "game/graphics/OpenPicture.h"
#include "game/storage/ProgressRecord.h"  // struct ProgressRecord { categoryID, imageID, ShapesID }
#include "picture/ShapesData.h"

namespace eng {
class Camera;
class Input;
class GameObject;
class Material;
class PointerEventData;
class RectTransform;
class RenderTexture;
class ScreenLoad;
class ScrollRect;
class Text;
class Texture;
class UIImage;
struct Image;
}  // namespace eng

namespace nb {

struct AppContext;     // game/library/AppContext.h (the run's services and hand-over)
class PaletteEntry;    // game/coloring/PaletteEntry.h (one palette colour)
class CanvasGraphic;   // game/graphics/CanvasGraphic.h (a canvas layer)
class RegionEdges;     // game/graphics/RegionEdges.h (a soft-edge layer)
class RegionNumbers;   // game/graphics/RegionNumbers.h (the number labels)
class FinishSequence;  // game/coloring/FinishSequence.h (bars, replay, message banner)

// A picture pixel a tap maps to (x right from the left edge, y up from the bottom edge).
struct PicturePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const PicturePoint&) const = default;
};

// What a tap at a picture pixel lands on: the region it fills (none when it fills nothing)
// and, when it fills nothing because it lies inside an unfilled region of another colour,
// that region.
struct TapHit {
    Shape* region = nullptr;
    Shape* otherColour = nullptr;
};

class ColoringController : public eng::Component {
  public:
    ColoringController();
    ~ColoringController() override;

    // The run's services and the library's choice, given by the screen builder; it outlives
    // the screen. None in a fixture that gives none: the controller then opens nothing.
    AppContext* app = nullptr;

    // What the picture graphics read of this controller: its picture and selected colour
    // while it lives, nothing once it is gone.
    OpenPictureSource PictureSource() const;

    // ----- state -----------------------------------------------------------------------
    std::int32_t selectedCategory = 0;  // catalogue indices of the open picture
    std::int32_t selectedImage = 0;
    std::int32_t uncoloredShape = 0;         // colourable regions not yet filled; 0: finished
    std::int32_t selectedIndex = 0;          // palette index of the selected colour
    bool modified = false;                   // a region was filled during this visit
    bool isSpecial = false;                  // the category or the picture entry is flagged special
    std::shared_ptr<ShapesData> shapesData;  // the open picture (Colored is written into it)
    ProgressRecord currentHistory;           // progress record of the open picture
    std::vector<ProgressRecord> otherRecords;  // the records of every other picture, file order
    // One entry per colour; position k belongs to colour index k.
    std::vector<PaletteEntry> paletteEntries;
    bool dragged = false;      // the pointer moved more than 20 screen pixels while down
    bool clickInside = false;  // set while a release over the picture is handled
    eng::Vec2 FirstPos{};      // where the pointer went down (screen pixels)
    eng::Vec2 CurrentPos{};    // where it is now
    // The artwork image for saving and sharing; released after SaveData wrote it and when
    // the screen ends.
    std::unique_ptr<eng::Image> sharedTexture;
    std::shared_ptr<eng::ScreenLoad> operation;  // the load of "Main" while leaving
    bool backRequested = false;                  // Back ran once this visit
    // How many ids of currentHistory.ShapesID the progress file holds (as read or saved).
    std::size_t savedFills = 0;
    // Every region of the open picture is filled (then none takes a tap, a fill or a hint,
    // whatever the replay shows).
    bool PictureFinished() const { return shapesData && uncoloredShape <= 0; }

    // ----- layout ----------------------------------------------------------------------
    eng::Handle<CanvasGraphic> canvasImage;     // canvas: filled and unfilled regions
    eng::Handle<CanvasGraphic> highlightImage;  // unfilled regions of the selected colour
    eng::Handle<CanvasGraphic> specialImage;    // painted texture inside filled regions
    eng::Handle<RegionEdges> canvasEdges;       // soft region edges over the canvas
    eng::Handle<RegionEdges> highlightEdges;    // soft edges of the highlighted regions
    eng::Handle<RegionNumbers> numbersText;
    eng::Handle<eng::GameObject> inputArea;  // reports pointer events over the picture
    eng::Handle<eng::Camera> mainCamera;     // draws the picture's world-space canvas
    eng::Handle<eng::Camera> renderCamera;   // renders the picture off screen into captureTexture
    std::unique_ptr<eng::RenderTexture> captureTexture;
    eng::Handle<eng::GameObject> loadingPanel;  // full-screen loading cover
    eng::Handle<eng::UIImage> finishCover;      // white cover for a finished picture
    eng::Handle<FinishSequence> finisher;       // bars, replay and messages
    eng::Handle<eng::GameObject> errorPanel;    // "picture cannot be opened" with a way back
    // The rectangle of the overlay layers (highlight, labels): it is fitted with canvasImage's.
    eng::Handle<eng::RectTransform> overlayPicture;
    // The overlay's world canvas: it takes the picture canvas's scale.
    eng::Handle<eng::RectTransform> overlayCanvas;
    // A number over the overlay that pulses on a region tapped with the wrong colour.
    eng::Handle<eng::Text> wrongTapLabel;
    eng::Prefab numberButtonPrefab;                 // builds one palette button under its root
    eng::Handle<eng::RectTransform> numbersParent;  // palette container (horizontal grid)
    std::unique_ptr<eng::Material> buttonMat;       // copied for every palette button
    eng::Handle<eng::GameObject> backButton;
    eng::Handle<eng::GameObject> hintButton;
    eng::Handle<eng::GameObject> autoButton;   // runs AutoColoring
    eng::Handle<eng::ScrollRect> paletteView;  // the scroll view around numbersParent
    eng::Handle<eng::RectTransform> pictureArea;
    eng::Handle<eng::RectTransform> contentParent;
    eng::Handle<eng::RectTransform> target;
    eng::Handle<eng::RectTransform> safeArea;
    eng::Handle<eng::RectTransform> mainCanvas;
    eng::Handle<eng::RectTransform> imageParent;
    eng::Handle<eng::RectTransform> bottomSpacer;
    // The overlay's picture area: it is placed with imageParent.
    eng::Handle<eng::RectTransform> overlayParent;
    // The heights of the bars above and below the picture (interface layout units, drawn at
    // mainCanvas's scale): the picture area is fitted and centred in the height between them.
    float topBarHeight = 0;
    float bottomBarHeight = 0;
    std::unique_ptr<eng::Texture> patternTexture;  // the highlight's pattern (owned here)
    std::unique_ptr<eng::Texture> specialTexture;  // painted image of a special picture

    // ----- start-up (ColoringController.cpp)
    // ----------------------------------------------------------- Routine: shows the loading cover,
    // reads the choice's path with a DataLoader, polling it once per frame, then hides the cover
    // and runs InitialImage (or shows errorPanel when the picture cannot be read).
    eng::Routine LoadImage();
    // Builds the screen for the choice's picture: the layers, the restore pass, the
    // palette, SetAllDirty and the off-screen camera.
    void InitialImage();
    // Marks the canvas layers for rebuilding and asks the labels for a full redraw.
    void SetAllDirty();

    // ----- taps (ColoringController.cpp, RegionHit*.cpp)
    // ------------------------------------------------ The pointer was released over the input
    // area. A finished picture takes no taps.
    void OnPointerClick(eng::PointerEventData& baseData);
    // Maps a screen point into picture pixels through the main camera and canvasImage's
    // rectangle; false when either is missing or there is no picture.
    bool ScreenToPicture(eng::Vec2 screen, PicturePoint& out) const;
    // Maps a point in the canvas rectangle's local space (rect: that rectangle in the same
    // space) into picture pixels: truncated toward zero, clamped into 0..width, 0..height.
    static PicturePoint LocalToPicture(eng::Vec2 local, eng::Rect rect, std::int32_t imageWidth,
                                       std::int32_t imageHeight);
    // The screen point lies on the picture's own rectangle (borders included); taps beside
    // the picture (the empty bands of the picture area) reach no region.
    bool ScreenOverPicture(eng::Vec2 screen) const;
    // What a tap at the pixel fills. A tap inside an unfilled region fills it when it has the
    // selected colour and nothing otherwise; a tap inside no unfilled region (an outline, a
    // filled region, the background) fills the first small unfilled region of the selected
    // colour (under 300 pixels both ways) whose triangles lie within 10 pixels.
    TapHit HitTest(std::int32_t x, std::int32_t y) const;
    // HitTest's region; nullptr when the tap fills nothing.
    Shape* GetRegionAt(std::int32_t x, std::int32_t y) const;
    // The pixel lies in one of region's triangles and region has the selected colour.
    bool IsPixelInRegion(const Shape* region, std::int32_t pixelX, std::int32_t pixelY) const;
    // The screen point at the label position of the region with that id (for automation);
    // false when there is no such region or no camera.
    bool RegionScreenPoint(std::int32_t id, eng::Vec2& out) const;

    // ----- filling and its answers (ColoringControllerFeedback.cpp)
    // -------------------------------------- Fills an unfilled region of the selected colour as a
    // tap does: counts, the progress record, and the colour-finished and picture-finished answers.
    // Taps pass withSound true; automatic colouring passes false (it plays no sound at all).
    // Nothing happens once the picture is finished or when the record holds the region's id
    // already.
    void FillRegion(Shape& region, bool withSound);
    // The selected colour was just finished: a 50 ms vibration unless the "Vibration"
    // preference is set (non-zero), the onFinishShape sound when withSound, and the palette
    // button's closing (child 1 hidden, child 2 filled in 0.3 s, the button shrinking to
    // nothing from 0.35 s to 0.65 s, then hidden), after which the next colour is selected.
    void OnColorFinished(bool withSound);
    // The picture was just finished (after OnColorFinished of the same fill), in this order:
    // the share image while every region is still shown filled, Finisher's completion
    // (bars, replay), the highlight and labels hidden, the camera reset, the white cover
    // fading in over 0.3 s, and the onFinishDrawing sound when withSound.
    void OnPictureFinished(bool withSound);

    // ----- camera and framing (ColoringControllerCamera.cpp)
    // ------------------------------------------- Sizes pictureArea (and overlayCanvas) to the
    // screen and scales it so that 600 canvas units span the main camera's visible width, or less
    // on a screen too wide for the 600 x 800 picture area to fit between the bars; centres the
    // picture areas (imageParent, overlayParent) in the height between the bars.
    void ResizeCustomCanvas();
    // Fits safeArea to the screen's safe area, sizes the bottom spacer to the unsafe strip
    // below it and places renderCamera level with the picture area.
    void ResizeArea();
    // The main camera's visible world width divided by scalerReferenceResolution.x.
    float GetScale(eng::Vec2 scalerReferenceResolution) const;
    // Tweens the main camera back to the full view (size 6 at (0, -1)) over 0.3 s.
    void ResetCameraZoom();
    // Lays the picture out again for the screen's current size: the canvas scale and screen
    // areas, the labels and the capture camera. A zoomed-in view keeps the picture point at
    // its centre and its size relative to the picture, moved and shrunk into the new full
    // view; at the full view (or once finished) the camera fits the whole picture again.
    void FitToScreen();
    // The drag detector: one touch, and the primary mouse button off mobile, set Drag once
    // the pointer is more than 20 screen pixels from where it went down.
    void DetectDrag(const eng::Input& input);

    // ----- help (ColoringControllerHints.cpp)
    // ---------------------------------------------------------- The first unfilled region of the
    // selected colour in file order; nullptr when none.
    Shape* NextRegionOfSelectedColor() const;
    // Tweens the main camera onto the next region of the selected colour, framed with
    // context and its number readable (HintFraming.h).
    void FindColorWithCamera();
    // The orthographic size the hint frames region at on this screen.
    float HintSizeFor(const Shape& region);
    // Fills the next region of the selected colour as a tap would, without any sound.
    void AutoColoring();

    // ----- leaving (ColoringController.cpp)
    // ------------------------------------------------------------ Shows the loading cover, saves
    // when Modified, then switches to "Main". Once a visit.
    void Back();
    // Routine: loads "Main" held back, then lets it activate. Logs and ends when there is
    // no screen "Main".
    eng::Routine loadNextScene();

    // ----- palette (game/coloring/Palette*.cpp) ----------------------------------------------
    // Copies numberButtonPrefab under numbersParent for colour k and appends its entry
    // PaletteEntry(k, color, 1, 1, button) to paletteEntries.
    void AddNumberButton(std::int32_t colorIndex, eng::Color color);
    // Selects a colour (refused with a log line when it is finished).
    void FindColor(std::int32_t index);
    // Selects the first unfinished colour and scrolls the palette to it.
    void MoveToTheNextNumber();
    // Brings in the tool buttons and the palette panel.
    void ShowTools();

    // ----- progress and artwork (ColoringControllerProgress.cpp, ColoringControllerCapture.cpp)
    // ------------------------ Reads "/Data.sav": this picture's record into currentHistory, the
    // rest into otherRecords.
    void LoadData();
    // Writes "/Data.sav" and the artwork file, then starts loadNextScene.
    void SaveData();
    // Writes both files as SaveData does, without leaving, when regions were filled since
    // they were last written; the program is going to the background or ending.
    void SaveUnsaved();
    // A new image of the canvas in its current state.
    std::unique_ptr<eng::Image> RenderToTexture();
    // Makes sharedTexture for the finished picture.
    void CreateShareTexture();
    // sharedTexture to the gallery / to the share sheet; without one, the log line
    // "Null Share Texture" and nothing else.
    void Save();
    void Share();

  protected:
    void Start() override;
    // The back key (Escape, or the platform's back key) leaves like the back button.
    void Update() override;
    void OnDestroy() override;

  private:
    // Writes the progress file and the artwork file. A finished picture's share image is
    // released only when leaving: the picture may still be saved again after a save on
    // the way to the background, while the replay shows it part-filled.
    void WriteSave(bool leaving);
    // The short answer to a tap inside a region of another colour: its number pulses.
    void PulseWrongTap(const Shape& region);
    // Shows errorPanel (the picture could not be read).
    void ShowLoadError();
    // Prepares renderCamera and captureTexture for the open picture and renders once.
    void PrepareRenderCamera();
    // The restore pass: marks filled regions, counts each colour, creates the palette.
    // Returns the number of regions it marked filled (ids that match no region, or a
    // region listed twice, count once or not at all).
    std::int32_t RestoreProgress();
    // Screen pixels per interface layout unit: mainCanvas's scale factor, else the default
    // reference width's.
    float InterfacePixelsPerUnit(float screenWidth) const;
    // Sizes canvasImage's rectangle and overlayPicture to the picture's aspect inside
    // imageParent, centred.
    void FitCanvas();
    // Reads the painted image of the open special picture into specialTexture.
    void LoadSpecialTexture();

    eng::Connection pausing_;   // the engine's applicationPausing -> SaveUnsaved
    eng::Connection quitting_;  // the engine's applicationQuitting -> SaveUnsaved
};

}  // namespace nb
