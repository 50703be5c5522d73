# The counter file says 3 while rows 1 to 5 hold entries: the next posting takes row 6, one past the
# last entry, and never writes over an entry; the NO label shows 6 as soon as the journal is loaded;
# a later correction does not take the counter back.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
show form2.Label12
show form2.Label13
type form2.Text1 201
type form2.Text2 100
type form2.Text3 700
type form2.Text4 8000
type form2.Text5 売上
click form2.Command1
show messages
show form2.MSFlexGrid1(3,6)
show form2.MSFlexGrid1(3,7)
show form2.MSFlexGrid1(6,0)
show form2.MSFlexGrid1(6,6)
show form2.Label12
show form2.Label13
echo -- recall 2 and store it again unchanged: the row is rewritten as it was, the counter stays
type form2.Text7 2
click form2.Command2
click form2.Command1
show messages
show form2.MSFlexGrid1(2,7)
show form2.Label12
show form2.Label13
