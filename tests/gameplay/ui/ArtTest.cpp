// Every picture the game names is in content/art: a missing one draws nothing, with no error.
#include <filesystem>
#include <set>
#include <string>

#include "ScreenFixture.h"
#include "data/ObjectSource.h"
#include "data/SpriteSource.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/BirdTemplates.h"
#include "scene/BombTemplate.h"
#include "scene/FxTemplates.h"
#include "scene/HumanTemplates.h"
#include "scene/ui/SpriteSources.h"

namespace brimble::test {
namespace {

class ArtTest : public ScreenFixture {
  protected:
    // Every picture the scene's renderers, images and animations name now, shown or not.
    void CollectScene() {
        std::vector<engine::SpriteRenderer*> sprites;
        Engine().FindComponents(sprites, true);
        for (auto* sprite : sprites) Add(sprite->Picture(), "sprite on " + sprite->Object().Name());
        std::vector<engine::Image*> images;
        Engine().FindComponents(images, true);
        for (auto* image : images) Add(image->Picture(), "image on " + image->Object().Name());
        std::vector<engine::Animator*> animators;
        Engine().FindComponents(animators, true);
        for (auto* animator : animators)
            for (const std::string& frame : animator->FramePictures())
                Add(frame, "animation on " + animator->Object().Name());
    }
    void CollectTable(const data::SpriteSource& table, const std::string& what) {
        for (const auto& entry : table.sprites) Add(entry.sprite, what + " " + entry.id);
    }
    void Instantiate(const engine::ObjectTemplate& objectTemplate) {
        Engine().Instantiate(objectTemplate, scene.humanSpawnRoot);
    }

    void Add(const std::string& picture, const std::string& where) {
        if (picture.empty()) return;  // a plain colour, no picture
        // The fixture's content folder holds the records only: the art is the shipped one.
        const std::filesystem::path art = std::filesystem::path(BRIMBLE_CONTENT_DIR) / "art";
        if (pictures.insert(picture).second &&
            !std::filesystem::is_regular_file(art / (picture + ".svg")))
            missing.insert(picture + " (" + where + ")");
    }

    std::set<std::string> pictures;
    std::set<std::string> missing;  // one line a picture, naming where it was first met
};

TEST_F(ArtTest, EveryPictureTheScenesTemplatesAndTablesNameExists) {
    Launch();
    // The shop shows the selected card's own panel.
    Screens().Show(GameScreen::BirdShop);
    Frames(1);
    CollectScene();
    // Every pedestrian, every bird, the projectile and the effects, as the game makes them.
    for (const auto& source : {scene::HumanTemplates::Source(), scene::BirdTemplates::Source()})
        for (const auto& descriptor : source.objects) Instantiate(descriptor.objectTemplate);
    for (const auto& objectTemplate : {scene::BombTemplate::Create(), scene::FxTemplates::CoinFx(),
                                       scene::FxTemplates::TextFx()})
        Instantiate(objectTemplate);
    Frames(1);
    CollectScene();
    CollectTable(scene::SpriteSources::Goals(), "goal picture of");
    CollectTable(scene::SpriteSources::ShopBirds(), "shop picture of");
    CollectTable(scene::SpriteSources::ShopCagedBirds(), "caged shop picture of");

    EXPECT_GT(pictures.size(), 100u) << "the walk found the pictures at all";
    EXPECT_TRUE(pictures.contains("card_panel_selected"));
    for (const std::string& m : missing) ADD_FAILURE() << "no content/art file for " << m;
}

}  // namespace
}  // namespace brimble::test
