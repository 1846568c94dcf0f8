#pragma once

// Each folder of the engine has one function that registers its types, adds its services and joins the frame.
// It lies in that folder's Install.cpp. The engine calls them in this order, which is also their order within a phase.

namespace qel {

class Engine;

void InstallData(Engine& engine);
void InstallXr(Engine& engine);
void InstallPhysics(Engine& engine);
void InstallNavigation(Engine& engine);
void InstallSound(Engine& engine);
void InstallTimeline(Engine& engine);
void InstallAnimation(Engine& engine);
void InstallParticles(Engine& engine);
void InstallVideo(Engine& engine);
void InstallUi(Engine& engine);
void InstallRender(Engine& engine);

}
