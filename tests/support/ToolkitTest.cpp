/*
 * Writes the templates that the toolkit tests share and loads the scene they play in. The
 * constructor only writes assets; nothing is loaded until Start, which brings in the floor, the
 * light and the rig, and then the caller's objects. The templates are written once per fixture, so
 * a test may call Quit() and then Start again.
 */
#include "support/ToolkitTest.h"

namespace qel {

ToolkitTest::ToolkitTest()
{
    Write(
        "test/Block",
        R"({ "type": "Template", "components": { "BoxCollider": {}, "MeshRenderer": { "mesh": "common/meshes/Cube", "materials": ["test/Grey"] } } })");
    Write("test/Grey", R"({ "type": "Material", "shader": "Qel/Standard", "values": { "_Color": "#808080" } })");
    // Built on the block, with a body and grabbing added. At a scale of 0.1 it rests with its
    // centre 0.05 above a surface.
    Write(
        "test/Prop",
        R"({ "type": "Template", "template": "test/Block", "scale": 0.1, "components": { "RigidBody": {}, "DRELK_InteractableObject": {} } })");
    Write("test/Hand", R"({ "type": "Template", "components": {
        "ControllerEvents": {}, "InteractNearTouch": {}, "DRELK_InteractTouch": {}, "InteractGrab": {}, "DRELK_InteractUse": {}, "StickControl": {} } })");
}

void ToolkitTest::Start(std::string_view objects)
{
    // The floor is one unit thick and centred at -0.5, which puts its top at y = 0. The rig refers
    // to its parts by path, and tests look up "Head" and "Right/Hand", so renaming a part here
    // means changing those too.
    Load(R"({ "name": "Floor", "template": "test/Block", "position": [0, -0.5, 0], "scale": [40, 1, 40] },
      { "name": "Sun", "rotation": [50, 30, 0], "components": { "Light": { "kind": "Sun" } } },
      { "name": "Rig",
        "components": {
          "PlayerRig": { "playArea": "PlayArea", "headset": "PlayArea/Head",
                         "left": { "controller": "PlayArea/Left", "handObject": "PlayArea/Left/Hand" },
                         "right": { "controller": "PlayArea/Right", "handObject": "PlayArea/Right/Hand" } },
          "BodyPhysics": {}, "HeightAdjustTeleport": {}, "DRELK_TeleportDisableOnControllerObscured": {},
          "HeadsetFade": {}, "HeadsetCollision": {}, "HeadsetCollisionFade": {} } },
      { "name": "PlayArea", "children": [
        { "name": "Head", "tag": "MainCamera", "components": { "PoseTracker": {}, "Camera": {} } },
        { "name": "Left", "components": { "PoseTracker": { "device": "LeftHand" } }, "children": [
          { "template": "test/Hand", "components": {
              "SlideAction": [{ "axis": "X" }, { "axis": "Y" }], "StraightPointerRenderer": {}, "InterfacePointer": {},
              "DRELK_Pointer": { "enableTeleport": false, "activationButton": "ButtonTwo", "selectionButton": "Undefined" } } }] },
        { "name": "Right", "components": { "PoseTracker": { "device": "RightHand" } }, "children": [
          { "template": "test/Hand", "components": { "RotateAction": {}, "DRELK_BezierPointerRenderer": {}, "DRELK_Pointer": {} } }] }] })");
    // Loaded after the rig, from a bare list of objects separated by commas, without enclosing
    // brackets.
    Load(objects);
    StepSeconds(0.3f);
}

}
