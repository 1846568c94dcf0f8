/*
 * Tests how surfaces look on screen: textures, materials, blending, draw order, stencil, shaders,
 * lines and the handling of bad content. Tests place squares or load objects from JSON, take a
 * Screenshot and compare sampled points with worked-out colours. A Screenshot shows the scene as
 * it was when taken, so a change needs a new one. The view is 90 degrees wide, so at distance d it
 * spans 2d.
 */
#include "RenderTest.h"

namespace qel {
namespace {

using Surfaces = RenderTest;

TEST_F(Surfaces, ShowAPictureFileUprightAndInItsOwnColours)
{
    // All four quarters differ, so a picture that was flipped or turned would put a wrong colour
    // at one of the points below.
    Write("Flag.png", Quarters({kRed, kGreen, kBlue, kGrey})->EncodePng());
    Load(R"({ "name": "Flag", "position": [0, 0, 1], "components": { "MeshRenderer": { "mesh": "common/meshes/Quad",
              "materials": [{ "shader": "Qel/Unlit", "values": { "_MainTex": "Flag" } }] } } })");

    const Screenshot shot;
    EXPECT_THAT(shot.AtPoint({-0.25f, -0.25f, 1}), Near(kRed));
    EXPECT_THAT(shot.AtPoint({0.25f, -0.25f, 1}), Near(kGreen));
    EXPECT_THAT(shot.AtPoint({0.25f, 0.25f, 1}), Near(kGrey));

    const MaterialPtr material = Find<MeshRenderer>().material();
    // Half a width of offset brings the lower right quarter to the lower left, so green replaces
    // red.
    material->SetTextureOffset(Material::kMainTexture, {0.5f, 0});
    EXPECT_THAT(Screenshot().AtPoint({-0.25f, -0.25f, 1}), Near(kGreen));
    // Writing through Edit() must be enough for the next frame to show the new pixels.
    std::ranges::fill(material->mainTexture()->Edit(), 255);
    EXPECT_THAT(Screenshot().AtPoint({-0.25f, -0.25f, 1}), Near(kWhite));
}

TEST_F(Surfaces, HideTheirBacksEvenWhenMirrored)
{
    Transform& square = AddSquare({0, 0, 2}, 1, Flat(kRed)).transform();
    // A negative scale on one axis reverses the winding of the triangles, so culling that ignored
    // it would drop the front.
    square.setLocalScale({-1, 1, 1});
    EXPECT_THAT(Screenshot().centre(), Near(kRed));
    square.setEulerAngles({0, 180, 0});
    EXPECT_THAT(Screenshot().centre(), Near(kBlack));
}

TEST_F(Surfaces, ShareAMaterialUntilGivenAnInstanceOrABlock)
{
    const MaterialPtr shared = Flat(kWhite);
    std::vector<MeshRenderer*> squares;
    for (const float x : {-1.5f, -0.5f, 0.5f, 1.5f})
        squares.push_back(&AddSquare({x, 0, 2}, 0.8f, shared));
    // material() gives this square an instance of its own. It is taken before the shared material
    // turns red, so it stays green.
    squares[1]->material()->setColour(kGreen);
    // The block overrides the colour for this renderer alone, whatever the shared material says
    // later.
    squares[2]->properties.SetColour("_Color", kBlue);
    shared->setColour(kRed);

    const Screenshot shot;
    for (size_t i = 0; const Colour& expected : {kRed, kGreen, kBlue, kRed})
        EXPECT_THAT(shot.AtPoint(squares[i++]->transform().position()), Near(expected));
    // A second call must return the same instance and not make another copy.
    EXPECT_EQ(squares[1]->material(), squares[1]->material());
}

TEST_F(Surfaces, HaveAnimatableProperties)
{
    Load(R"({ "name": "Lamp", "position": [0, 0, 1], "components": { "MeshRenderer": { "mesh": "common/meshes/Quad",
              "materials": [{ "shader": "Qel/Unlit" }], "drivenColour": { "name": "_Color" } } } })");
    *Find<MeshRenderer>().FindField("drivenColour.value.g").As<float>() = 1;
    // The value was written through a bare pointer, which tells the renderer nothing, so it is
    // notified here before the shot.
    Find<MeshRenderer>().FieldsChanged();
    EXPECT_THAT(Screenshot().centre(), Near(kGreen));
}

TEST_F(Surfaces, BlendInLinearLight)
{
    AddSquare({0, 0, 3}, 2, Flat(kRed));
    // The same quarter of alpha serves all four cases: opaque ignores it, cutout drops the pixel,
    // and the other two weigh the green by it.
    const MaterialPtr front = Flat(kGreen.WithAlpha(0.25f));
    AddSquare({0, 0, 2}, 1, front);

    // Over linear red, transparent gives 0.25 green + 0.75 red, while additive keeps the red at 1
    // and adds 0.25 green.
    const std::pair<Material::Surface, Colour> cases[] = {
        {Material::Surface::Opaque, kGreen},
        {Material::Surface::Cutout, kRed},
        {Material::Surface::Transparent, Colour::FromLinear({0.75f, 0.25f, 0, 1})},
        {Material::Surface::Additive, Colour::FromLinear({1, 0.25f, 0, 1})},
    };
    for (const auto& [surface, expected] : cases) {
        front->SetSurface(surface);
        EXPECT_THAT(Screenshot().centre(), Near(expected)) << EnumName(surface);
    }
}

TEST_F(Surfaces, ThatAreSeeThroughGoByQueueThenOrderThenDistance)
{
    MeshRenderer& near = AddSquare({0, 0, 2}, 1, Flat(kRed, "Qel/Transparent"));
    MeshRenderer& far = AddSquare({0, 0, 3}, 1, Flat(kGreen, "Qel/Transparent"));
    // Both have full alpha, so the one drawn last is seen. With equal queue and order, the farther
    // goes first.
    EXPECT_THAT(Screenshot().centre(), Near(kRed));
    // A higher order draws the far square last, in spite of its distance.
    far.sortingOrder = 1;
    EXPECT_THAT(Screenshot().centre(), Near(kGreen));
    // The later queue outweighs the other square's sorting order.
    near.material()->setRenderQueue(kTransparentQueue + 1);
    EXPECT_THAT(Screenshot().centre(), Near(kRed));
}

TEST_F(Surfaces, AreMaskedByTheStencil)
{
    // The window writes no colour or depth, only a 1 in the stencil. Its low queue draws it before
    // the wall, which needs the marks in place.
    Load(R"({ "name": "Window", "position": [0, 0, 2], "components": { "MeshRenderer": { "mesh": "common/meshes/Quad",
              "materials": [{ "shader": "Qel/Unlit", "queue": 1000, "state": { "colourWrite": false,
                "depthWrite": false, "stencil": { "reference": 1, "pass": "Replace" } } }] } } })");
    const MaterialPtr beyond = Flat(kRed);
    beyond->state.stencil = Stencil{.reference = 1, .test = Comparison::Equal};
    AddSquare({0, 0, 4}, 20, beyond);

    // The window is 1 wide at distance 2, where the view spans 4, so it covers 1/4 * 1/4 of the
    // picture.
    EXPECT_NEAR(Screenshot().Coverage(IsRed), 1 / 16.f, 0.01f);
    Find("Window").SetActive(false);
    // With nothing marking the stencil the wall fails its test everywhere, so marks from the
    // earlier frame must not linger.
    EXPECT_EQ(Screenshot().Coverage(IsRed), 0);
}

TEST_F(Surfaces, TakeKeywordsAndGlobalValues)
{
    // A shader file is a JSON header, a line of dashes and then the GLSL. CUBE is the keyword that
    // the test switches on later.
    Write("common/shaders/Test/GlowCube.shader", R"({}
---
#include "Mesh"
#ifdef FRAGMENT
uniform vec4 _Glow;
uniform samplerCube _Cube;
void main()
{
#ifdef CUBE
    oColour = texture(_Cube, vPosition);
#else
    oColour = _Glow;
#endif
}
#endif
)");
    // The shader's name leads to GlowCube.shader, without the space and the brackets.
    const MaterialPtr material = Material::Create("Test/Glow (Cube)");
    AddSquare({0, 0, 1}, 2, material);
    // The material sets no _Glow of its own, so the global value reaches the shader.
    Graphics::Get().globals.SetColour("_Glow", kGreen);
    EXPECT_THAT(Screenshot().centre(), Near(kGreen));

    const auto cube = std::make_shared<Texture>(
        Texture::Layout{.width = 16, .height = 16, .depth = 6, .shape = Texture::Shape::Cube});
    // A face takes 16 * 16 * 4 = 1024 bytes, so this fills the fifth, +z, which is the one the
    // camera looks at.
    std::ranges::copy(Quarters({kRed, kGreen, kBlue, kGrey})->pixels(), &cube->Edit()[4 * 16 * 16 * 4]);
    Graphics::Get().globals.SetTexture("_Cube", cube);
    material->SetKeyword("CUBE", true);
    EXPECT_TRUE(IsBlue(Screenshot().At({0.25f, 0.75f})));
}

TEST_F(Surfaces, OfALineFaceTheCameraAndRunFromColourToColour)
{
    Load(R"({ "name": "Beam", "components": { "LineRenderer": { "points": [[-1, 0, 2], [1, 0, 2], [1, 1, 2]],
              "startWidth": 0.2, "endWidth": 0.2, "startColour": "#ff0000", "endColour": "#0000ff",
              "materials": [{ "shader": "Qel/Unlit" }] } } })");
    const Screenshot shot;
    EXPECT_TRUE(IsRed(shot.AtPoint({-0.95f, 0, 2})));
    EXPECT_TRUE(IsBlue(shot.AtPoint({1, 0.95f, 2})));
    // The line reaches 0.1 to either side of its path, so 0.3 above the first stretch is clear of
    // it.
    EXPECT_THAT(shot.AtPoint({0, 0.3f, 2}), Near(kBlack));
}

TEST_F(Surfaces, FadeNearSolidOnesGivenADepthTexture)
{
    AddSquare({0, 0, 2.25f}, 2, Flat(kBlack));
    // The square is 0.25 in front of the black one. With a soft distance of 1 it should keep 0.25
    // / 1 of its light.
    AddSquare({0, 0, 2}, 1, Flat(kWhite, "Qel/Additive")).properties.SetFloat("_SoftDistance", 1);
    // Without a depth texture there is nothing to measure against, so the square stays at full
    // strength.
    EXPECT_THAT(Screenshot().centre(), Near(kWhite));
    camera().depthTexture = true;
    // Each eye reads its own depth, also where both are drawn at once.
    const Screenshot shot;
    for (const Side eye : {Side::Left, Side::Right})
        EXPECT_THAT(shot.At({0.5f, 0.5f}, eye), Near(Colour::FromLinear({0.25f, 0.25f, 0.25f, 1})));
}

TEST_F(Surfaces, WithABadFileAreNamedOnceAndDrawnAsErrors)
{
    // The PNG signature and header chunk take 33 bytes, so the cut at 50 leaves a valid start and
    // incomplete pixel data.
    Write("Torn.png", Quarters({})->EncodePng().substr(0, 50));
    Write("Bent.glb", "glTF and then nonsense");
    Write("common/shaders/Headless.shader", "void main() {}");
    Write("common/shaders/Garbled.shader", "{}\n---\nvoid main() { nonsense }");
    Write("common/shaders/Lonely.shader", "{}\n---\n#include \"Nobody\"");

    // The columns are the culprit, mesh, shader and texture. The texture is pasted in as raw JSON,
    // so a name carries its own quotes and null goes without.
    const std::array<std::string_view, 4> cases[] = {
        {"Gone", "Gone", "Qel/Unlit", "null"},
        {"Bent", "Bent", "Qel/Unlit", "null"},
        {"Lost", "common/meshes/Cube", "Qel/Unlit", R"("Lost")"},
        {"Torn", "common/meshes/Cube", "Qel/Unlit", R"("Torn")"},
        {"Absent", "common/meshes/Cube", "Absent", "null"},
        {"Headless", "common/meshes/Cube", "Headless", "null"},
        {"Garbled", "common/meshes/Cube", "Garbled", "null"},
        {"Lonely", "common/meshes/Cube", "Lonely", "null"},
    };
    for (const auto& [culprit, mesh, shader, texture] : cases) {
        Load(fmt::format(R"({{ "name": "{}", "position": [0, 0, 2], "components": {{ "MeshRenderer": {{ "mesh": "{}",
                               "materials": [{{ "shader": "{}", "values": {{ "_MainTex": {} }} }}] }} }} }})",
                         culprit, mesh, shader, texture));
        // The shot comes before the errors are taken, so that those raised while drawing are
        // counted too.
        EXPECT_TRUE(IsMagenta(Screenshot().centre())) << culprit;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(std::string(culprit))));
        // The next object stands in the same place and would be hidden by this one.
        Find(culprit).SetActive(false);
    }
}

TEST_F(Surfaces, WithABadFileFailTheCooker)
{
    // SetUp has already started an engine. It is shut down so that the next one starts with the
    // changed option.
    Quit();
    options.checkContent = true;
    EXPECT_THAT(LoadError(R"({ "components": { "MeshRenderer": { "mesh": "Gone" } } })"), HasSubstr("Gone"));
    EXPECT_THAT(LoadError(R"({ "components": { "MeshRenderer": { "materials": [{ "shader": "Absent" }] } } })"),
                HasSubstr("Absent"));
}

}
}
