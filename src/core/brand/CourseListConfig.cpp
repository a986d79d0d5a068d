/*
 * Fills the layout values of the course grid from the brand's packed record, once for the process.
 */
#include "core/brand/CourseListConfig.h"

#include "core/brand/BrandRecord.h"

namespace movra::core {

namespace {

CourseListConfig Read(const Json& json)
{
    CourseListConfig config;
    ReadField(json, "CoursesPerRow", config.CoursesPerRow);
    ReadField(json, "SpacingHorizontal", config.SpacingHorizontal);
    ReadField(json, "SpacingVerical", config.SpacingVerical);
    config.CourseViewSize = SizeField(json, "CourseViewSize");
    return config;
}

} // namespace

const CourseListConfig& CourseListConfig::GetInstance()
{
    // When the record can't be loaded, the exception leaves the instance unbuilt and the next call
    // tries again.
    static const CourseListConfig instance = Read(LoadBrandRecord("CourseListConfig"));
    return instance;
}

} // namespace movra::core
