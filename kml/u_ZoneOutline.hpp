// Zone outlines: the directions of task legs and turns, and the coordinate
// lines of an observation zone's outline (a full circle or a sector).
//
// The direction operations read Lat and Lon of the entries of
// u_GenericTask::Tasks whose 0-based indices they get; the writers read only
// their arguments and append coordinate lines to u_KmlText::KmlFile. Bearings
// are radians clockwise from true north.
#pragma once

namespace u_ZoneOutline {

// The bearing in [0, 2 pi] at Tasks[FromIndex] of the great circle towards
// Tasks[ToIndex]; pi/2 when both are at the same position.
// REQUIRES: both indices lie within Tasks. Never throws.
double LegBearing(int fromIndex, int toIndex);

// The bearing in [0, 2 pi] at Tasks[AtIndex] of the bisector of the smaller
// angle between the directions towards Tasks[PrevIndex] and Tasks[NextIndex]:
// it points into the turn. When the previous and the next entry are at the
// same position it is the bearing towards them. Where the turn has no
// bisector it falls back to a direction of its own: the bearing of the other
// leg when one neighbour coincides with (or is antipodal to) the turnpoint;
// perpendicular to the track, to the right of the course, when the legs are
// exactly opposite; north (0) when both neighbours coincide with it.
// REQUIRES: all three indices lie within Tasks. Never throws; finite for
// finite positions.
double BisectorBearing(int prevIndex, int atIndex, int nextIndex);

// Writes the 25 coordinate lines of a circle of Radius (km) around Lat, Lon
// (degrees) at altitude Alt (metres): from due east, counter-clockwise as seen
// from above, back to the first point.
// REQUIRES: u_KmlText::KmlFile is set. Throws whatever the sink throws.
void WriteCircle(double lat, double lon, double radius, double alt);

// Writes the n + 3 coordinate lines of a sector of Radius (km) around Lat, Lon
// (degrees) at altitude Alt (metres): the centre, the n + 1 points of the arc
// clockwise from bearing Direction - Angle/2 to Direction + Angle/2, the
// centre again. Angle is the full opening in degrees, Direction the axis's
// bearing in radians; n = trunc(Angle / 15 + 0.5), at least 2.
// REQUIRES: u_KmlText::KmlFile is set. Throws whatever the sink throws.
void WriteSector(double lat, double lon, double radius, double angle, double direction, double alt);

}  // namespace u_ZoneOutline
