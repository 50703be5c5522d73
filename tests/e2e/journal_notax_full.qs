# The 5999th entry is posted normally; the journal then holds no further row, so the next posting is
# refused with the posting's message and under it "the journal is full" with the number of entries,
# before anything is written, and the boxes keep their text.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
show form2.Label12
type form2.Text1 1231
type form2.Text2 100
type form2.Text3 700
type form2.Text4 5000
type form2.Text5 最後の仕訳
click form2.Command1
show messages
show form2.MSFlexGrid1(5999,0)
show form2.MSFlexGrid1(5999,7)
show form2.Label12
show form2.Label13
echo -- one more
type form2.Text1 1231
type form2.Text2 100
type form2.Text3 700
type form2.Text4 1
type form2.Text5 入らない仕訳
click form2.Command1
show messages
show form2.Label10
show form2.Text5
show form2.Label12
show form2.MSFlexGrid1(5999,7)
