/*
 * Builds the sample models one by one and writes each as a GLB file below the folder given as the
 * only argument. The first failure ends the run with code 1 and leaves the files already written;
 * a wrong number of arguments gives 2.
 */
#include "Samples.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

int main(int argc, char** argv)
{
    using namespace movra::samples;
    const std::map<std::string, Model (*)()> makers{
        {"engine/model.glb", MakeEngine},         {"gearbox/model.glb", MakeGearbox},
        {"microscope/model.glb", MakeMicroscope}, {"acrylonitrile/model.glb", MakeAcrylonitrile},
        {"water/model.glb", MakeWater},           {"eye/model.glb", MakeEye},
        {"motor/model.glb", MakeMotor},           {"moon/model.glb", MakeMoonPhases},
        {"bearing/model.glb", MakeBearing},       {"locations/workshop.glb", MakeWorkshop},
        {"locations/vl10.glb", MakeStudio},       {"locations/space.glb", MakeSpace},
    };
    if (argc != 2) {
        std::cerr
            << "Usage: sample-models FOLDER\nWrites the models and locations of the sample courses below FOLDER.\n";
        return 2;
    }
    try {
        for (const auto& [name, make] : makers) {
            const std::filesystem::path path = std::filesystem::path(argv[1]) / name;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream file(path, std::ios::binary);
            // The flush pushes buffered bytes out while the stream's state can still be tested; an
            // error on closing in the destructor would go unnoticed.
            if (!(file << ToGlb(make())).flush())
                throw std::runtime_error("cannot write " + path.string());
        }
    } catch (const std::exception& error) {
        std::cerr << "sample-models: " << error.what() << '\n';
        return 1;
    }
}
